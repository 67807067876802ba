-- family recipe collection
INSERT INTO recipe (category,title,body,rating) VALUES('soups','tomato soup','Tomato Soup

Ingredients:
2 cups tomatoes, chopped
½ tsp salt
1 tbsp butter

Directions:
1. Melt butter in a pan. 2. Add tomatoes and salt.
Simmer approx. 20 min. Serve hot.
Prep time: 10 min
Cook time: 90 min
Serves: 4, generously
',3);
INSERT INTO recipe (category,title,body,rating) VALUES('DESSERTS','grandma''s apple pie','Grandma''s Apple Pie
2 pkg. pie crusts
6 apples, 2 ea. red and green
¾ cup sugar
Preparation:
Steep the tea. Add 1 apple ea. to the crust. Bake at 350° until golden.
Total time: 1 hour 30 min
',5);
